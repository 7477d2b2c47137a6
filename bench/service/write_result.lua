-- wrk: "write result" to world table 2 (text post), a different score each time.
-- Counts the acknowledged writes ("$place") so run.sh can look for every one of them.
local counter = 0
acknowledged = 0
local threads = {}

setup = function(thread)
  table.insert(threads, thread)
end

init = function()
  counter = math.random(1, 1000000)
end

request = function()
  counter = counter + 1
  local body = "gid=2&nick=Bench" .. (counter % 97) .. "&city=Moscow&country=1-001&score=" ..
               ((counter * 7919) % 1000000) .. "&R7=M&R8=5.7f&R9=#&R10=#*"
  return wrk.format("POST", nil, {["Content-Type"] = "application/x-www-form-urlencoded",
                                  ["User-Agent"] = "KavSpecAccess"}, body)
end

response = function(status, headers, body)
  if status == 200 and string.sub(body, 1, 1) == "$" then
    acknowledged = acknowledged + 1
  end
end

done = function(summary, latency, requests)
  local total = 0
  for _, thread in ipairs(threads) do
    total = total + thread:get("acknowledged")
  end
  io.write("acknowledged " .. total .. "\n")
end
